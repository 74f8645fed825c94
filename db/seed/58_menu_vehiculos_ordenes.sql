-- The vehicle register, in the "Catalogo de Datos" pad, and the work orders
-- and the cut candidates, in the "Operaciones" pad of the operations and
-- logistics module. Id_Linea
-- continues from the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT e.Id_Registro, e.Id_Modulo, e.Id_Menu, e.Tipo_Menu, e.Texto_Mostrar, e.Comando, e.Libre_Acceso, e.Icono,
       LPAD(b.ultima + e.n, 3, '0')
  FROM (SELECT '05M0130' AS Id_Registro, '05' AS Id_Modulo, 'M0130' AS Id_Menu, 'E' AS Tipo_Menu,
               'Vehiculos' AS Texto_Mostrar, ' Do Form frm_lista_vehiculos' AS Comando, 0 AS Libre_Acceso,
               'Catalogo.ico' AS Icono, 1 AS n
        UNION ALL SELECT '05M0230', '05', 'M0230', 'E', 'Ordenes de Trabajo', ' Do Form listado_orden_trabajo', 0,
               'Operaciones.ico', 2
        UNION ALL SELECT '05M0231', '05', 'M0231', 'E', 'Suministros para Corte de Servicios',
               ' Do Form frm_listado_x_corte', 0, 'Operaciones.ico', 3) e
  CROSS JOIN (SELECT IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) AS ultima FROM prg_menu) b;
