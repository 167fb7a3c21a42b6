// Countries and cities of the prayer-time settings: coordinates in degrees times 10000, zone in hours east.
export const tables = {
  azan1: { columns: ['country_ID', 'nice'], rows: [['السعودية', 1], ['مصر', 2], ['الأردن', 3], ['المغرب', 4]] },
  azan2: {
    columns: ['nice', 'city_name', 'Latitude', 'Longitude', 'tim'],
    rows: [
      [1, 'مكة المكرمة', 214225, 398262, 3], [1, 'المدينة المنورة', 244672, 396112, 3], [1, 'الرياض', 247136, 466753, 3],
      [2, 'القاهرة', 300444, 312357, 2], [2, 'الإسكندرية', 312001, 299187, 2],
      [3, 'عمان', 319454, 359284, 3],
      [4, 'الدار البيضاء', 335731, -75898, 1],
    ],
  },
};
